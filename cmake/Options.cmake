# Compiler settings shared by every target of the project.
add_library(hui_build_options INTERFACE)
target_compile_options(hui_build_options INTERFACE -Wall -Wextra -Wpedantic)
if(HUI_WERROR)
  target_compile_options(hui_build_options INTERFACE -Werror)
endif()
# g++ 12 reports false maybe-uninitialized warnings inside std::variant and
# false restrict warnings inside std::string's operator+ when optimising; they
# would fail optimised builds with -Werror.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(hui_build_options INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>
    $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
# The alignment check is left out: the supported processors load misaligned
# data, and at -O0 it costs about a sixth of the whole build. The fuzz build
# (fuzz/CMakeLists.txt) checks with the same flags.
set(HUI_SANITIZE_FLAGS
  -fsanitize=address,undefined -fno-sanitize=alignment -fno-omit-frame-pointer
  -fno-sanitize-recover=undefined)
if(HUI_SANITIZE)
  target_compile_options(hui_build_options INTERFACE ${HUI_SANITIZE_FLAGS})
  target_link_options(hui_build_options INTERFACE -fsanitize=address,undefined)
endif()
# Debug builds with sanitizers take about 7 GB of debug sections uncompressed;
# compressed they fit beside several checkouts on one disk.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-gz HUI_HAVE_GZ)
check_linker_flag(CXX -gz HUI_HAVE_LINK_GZ)
if(HUI_HAVE_GZ AND HUI_HAVE_LINK_GZ)
  target_compile_options(hui_build_options INTERFACE $<$<CONFIG:Debug>:-gz>)
  target_link_options(hui_build_options INTERFACE $<$<CONFIG:Debug>:-gz>)
endif()
# lld links the sanitised library in a sixth of the time of the default
# linker, and its memory is mostly mapped input files the kernel can reclaim,
# so several links at once fit in memory; the default linker is the fallback.
check_linker_flag(CXX -fuse-ld=lld HUI_HAVE_LLD)
if(HUI_HAVE_LLD)
  target_link_options(hui_build_options INTERFACE $<BUILD_INTERFACE:-fuse-ld=lld>)
endif()
install(TARGETS hui_build_options EXPORT hUIClientTargets)

# A unity build compiles a target's sources in batches, one object per batch.
# With the sanitizers each object carries its own copy of the check data of
# every inline and template function it emits, and the loader relocates all
# of it at each process start: fewer objects make a smaller library that
# starts faster, and compile faster from a cold cache. File-local names
# (anonymous namespaces, statics, macros) then share a translation unit with
# the other sources of their batch: they must be unique within the target.
# Batches of sixteen make the sanitised library a fifth smaller than batches
# of eight, with as much less for the loader to relocate at each of the
# test run's two thousand process starts, and compile about a quarter less;
# its longest object still compiles in under a minute and a half.
option(HUI_UNITY_BUILD "Compile the library, the stand-ins and the fake host in batches" OFF)
set(HUI_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per object in a unity build")
function(hui_unity_build target)
  if(NOT HUI_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HUI_UNITY_BATCH_SIZE})
  # g++ warns about a class with a member of a file-local type unless the
  # class is in the main source file, which a batched source never is.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# hui_platform_library(name SOURCES...): a shared stand-in for a host library,
# with its public headers under include/.
function(hui_platform_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  add_library(hUIClient::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/hUIClient/platform>)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE hui_build_options)
  hui_unity_build(${name})
  install(TARGETS ${name} EXPORT hUIClientTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(DIRECTORY include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/hUIClient/platform)
endfunction()
