# Compile settings shared by every target of the project.
add_library(sorami_settings INTERFACE)
target_compile_features(sorami_settings INTERFACE cxx_std_20)
target_compile_options(sorami_settings INTERFACE
    -Wall -Wextra -pedantic -Wold-style-cast -Wnon-virtual-dtor)
target_compile_definitions(sorami_settings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER)
option(SORAMI_WERROR "Treat warnings as errors" OFF)
if(SORAMI_WERROR)
    target_compile_options(sorami_settings INTERFACE -Werror)
endif()
if(SORAMI_SANITIZE)
    target_compile_options(sorami_settings INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(sorami_settings INTERFACE -fsanitize=address,undefined)
endif()
