# Warning and sanitizer flags shared by every target of the project.
add_library(trovique_options INTERFACE)
target_compile_options(trovique_options INTERFACE -Wall -Wextra -Wpedantic)
if(TROVIQUE_WERROR)
  target_compile_options(trovique_options INTERFACE -Werror)
endif()
if(TROVIQUE_SANITIZE)
  target_compile_options(trovique_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(trovique_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(trovique_options INTERFACE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
# lld links the large test programs, debug information and all, in a third of ld's time.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TROVIQUE_HAS_LLD)
if(TROVIQUE_HAS_LLD)
  target_link_options(trovique_options INTERFACE -fuse-ld=lld)
endif()
