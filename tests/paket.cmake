# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package names whom to ask, and only someone who can be asked:
# an address in a domain reserved for examples reaches nobody, so a package
# carrying one points its users into the void.
#   cmake -DCPACK_CONFIG=<build>/CPackConfig.cmake -P paket.cmake
include(${CPACK_CONFIG})
set(felder CPACK_PACKAGE_CONTACT CPACK_DEBIAN_PACKAGE_MAINTAINER CPACK_DEBIAN_PACKAGE_HOMEPAGE
           CPACK_PACKAGE_HOMEPAGE_URL)
set(erfunden "(^|[.@/])(example\\.(org|com|net)|[^ >]*\\.(example|invalid|test|localhost))([/> ]|$)")
foreach(feld ${felder})
  if(DEFINED ${feld} AND "${${feld}}" MATCHES "${erfunden}")
    message(FATAL_ERROR "${feld} names a placeholder: ${${feld}}")
  endif()
endforeach()
if("${CPACK_DEBIAN_PACKAGE_MAINTAINER}" STREQUAL "" AND "${CPACK_PACKAGE_CONTACT}" STREQUAL "")
  message(FATAL_ERROR "the package names no maintainer")
endif()
message(STATUS "maintainer: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}${CPACK_PACKAGE_CONTACT}")
