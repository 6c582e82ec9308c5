# The distribution's hardening for Release builds, which are the ones that
# get installed and packaged: fortified libc calls, a strong stack protector,
# a read-only relocation table bound at start-up, position-independent
# executables. Debug and sanitizer builds stay as they are.
option(SORAMI_HARDENING "Harden Release builds (fortify, stack protector, relro, bind now, PIE)" ON)
if(SORAMI_HARDENING)
    set(release $<CONFIG:Release>)
    target_compile_options(sorami_settings INTERFACE
        $<${release}:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                     -Wformat -Werror=format-security>)
    target_link_options(sorami_settings INTERFACE
        $<${release}:LINKER:-z,relro,-z,now>
        $<$<AND:${release},$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>>:-pie>)
    unset(release)
endif()
