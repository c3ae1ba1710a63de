# Installs the library, its public headers and a CMake package so that a host
# project can use it with find_package(hUIClient CONFIG).
#
# The platform stand-ins, host_interfaces and hui_build_options install
# themselves into the same export set where they are declared.
include(CMakePackageConfigHelpers)

set(HUI_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/hUIClient)

install(TARGETS hUIClient EXPORT hUIClientTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Public headers keep their paths relative to the include roots, so a host
# writes #include <hUIModule/HUIClientMgr.h> exactly as the library does.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/client-hui/src/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/hUIClient
  FILES_MATCHING PATTERN "*.h")
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/common/include)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/common/include/
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/hUIClient
    FILES_MATCHING PATTERN "*.h")
endif()

# Strings, icons and images; the library finds them relative to itself.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/client-hui/resources/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/hUIClient/resources)

install(EXPORT hUIClientTargets
  NAMESPACE hUIClient::
  DESTINATION ${HUI_INSTALL_CMAKEDIR})

# JsonCpp is linked PRIVATE. While hUIClient is a shared library its consumers
# never link it; only a static build puts it into the exported link interface.
get_target_property(_hui_type hUIClient TYPE)
if(_hui_type STREQUAL "STATIC_LIBRARY")
  set(HUI_CONFIG_NEEDS_JSONCPP ON)
  set(HUI_CONFIG_NEEDS_ICU ON)
else()
  set(HUI_CONFIG_NEEDS_JSONCPP OFF)
  set(HUI_CONFIG_NEEDS_ICU OFF)
endif()
unset(_hui_type)

configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/hUIClientConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/hUIClientConfig.cmake
  INSTALL_DESTINATION ${HUI_INSTALL_CMAKEDIR})
write_basic_package_version_file(
  ${CMAKE_CURRENT_BINARY_DIR}/hUIClientConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/hUIClientConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/hUIClientConfigVersion.cmake
  DESTINATION ${HUI_INSTALL_CMAKEDIR})
