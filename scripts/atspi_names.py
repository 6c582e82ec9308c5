#!/usr/bin/python3
# Walks the running Sorami window's AT-SPI tree and checks that every input
# (text field, drop-down box, check box, radio button, table) has a name a
# screen reader can speak. The line edit inside a drop-down box is part of
# the box and is skipped. Arguments: the application's name and the process
# to watch. Exit 0: all named; 5: some unnamed; 3: no window; 6: the process
# ended before the check was done.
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


def running(pid):
    """False once the process has ended, exited or not yet reaped."""
    if pid is None:
        return True
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError):
        return False


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "sorami"
    pid = int(sys.argv[2]) if len(sys.argv) > 2 else None
    app = None
    for _ in range(100):
        if not running(pid):
            print("atspi: the program ended before its window appeared")
            return 6
        app = find_app(name)
        if app is not None:
            break
        time.sleep(0.2)
    if app is None:
        print("atspi: the window never appeared on the accessibility bus")
        return 3
    found = []
    walk(app, "", found)
    if not running(pid):
        print("atspi: the program ended during the check")
        return 6
    unnamed = [role for role, name in found if not name.strip()]
    names = [name for role, name in found if role not in ("radio button",)]
    print(f"atspi: {len(found)} inputs, {len(unnamed)} without a name, {len(set(names))} distinct names")
    for role in unnamed:
        print(f"  unnamed {role}")
    return 5 if unnamed or len(found) < 100 else 0


sys.exit(main())
