#!/usr/bin/python3
# Walks the running Sorami window's AT-SPI tree and checks that every input
# (text field, drop-down box, check box, radio button, table) has a name a
# screen reader can speak. The line edit inside a drop-down box is part of
# the box and is skipped. Exit 0: all named; 5: some unnamed; 3: no window.
import sys
import time

import pyatspi

INPUTS = {"text", "combo box", "check box", "radio button", "table"}


def find_app(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and name in (app.name or ""):
            return app
    return None


def walk(node, parent_role, found):
    role = node.getRoleName()
    if role in INPUTS and parent_role != "combo box":
        found.append((role, node.name or ""))
    for child in node:
        if child is not None:
            walk(child, role, found)


def main():
    app = None
    for _ in range(100):
        app = find_app(sys.argv[1] if len(sys.argv) > 1 else "sorami")
        if app is not None:
            break
        time.sleep(0.2)
    if app is None:
        print("atspi: the window never appeared on the accessibility bus")
        return 3
    found = []
    walk(app, "", found)
    unnamed = [role for role, name in found if not name.strip()]
    names = [name for role, name in found if role not in ("radio button",)]
    print(f"atspi: {len(found)} inputs, {len(unnamed)} without a name, {len(set(names))} distinct names")
    for role in unnamed:
        print(f"  unnamed {role}")
    return 5 if unnamed or len(found) < 100 else 0


sys.exit(main())
