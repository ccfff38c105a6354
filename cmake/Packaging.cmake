# The Debian package, made by cpack in the release build (scripts/package): the two
# programs with the desktop entry, icons and AppStream data. The developer's
# stand-in service is not installed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trovique)
set(CPACK_PACKAGE_VENDOR Trovique)
set(CPACK_PACKAGE_HOMEPAGE_URL https://trovique.com)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "capture product data from web pages for catalogues and CRMs")
# Lines as they appear in the package (an empty one separates paragraphs).
set(CPACK_PACKAGE_DESCRIPTION "\
Trovique is for shop and catalogue staff: it reads a product page whose
address was copied to the clipboard, fills a product form built from the
company's CRM fields with the name, price, brand, SKU, pictures and
specifications found, and saves the product to the Trovique service, to
Odoo or to Shopify.

The package also holds trovique-extract, which prints the product data of
saved or downloaded pages as JSON.")
set(TROVIQUE_PACKAGE_MAINTAINER "Trovique <support@trovique.com>" CACHE STRING
  "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${TROVIQUE_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TROVIQUE_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link are found by dpkg-shlibdeps; what Qt loads at run
# time without linking is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  # WebP product pictures (JPEG, GIF, the X11 window system and the SVG plugins come
  # with libqt6gui6 and libqt6svg6, which the programs link), and Qt's own texts (the
  # standard buttons, the text fields' menu) in the interface languages
  "qt6-image-formats-plugins, qt6-translations-l10n")

include(CPack)
