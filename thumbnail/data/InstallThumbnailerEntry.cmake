# Run by `cmake --install`: writes the .thumbnailer file with the installed program's full path,
# taken from the prefix of this installation (DESTDIR is not part of the path the file names).
set(THUMBNAILER_PROGRAM "${CMAKE_INSTALL_PREFIX}/${THUMBNAILER_BINDIR}/pixoria-qvif-thumbnailer")
configure_file("${THUMBNAILER_TEMPLATE}" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${THUMBNAILER_DATADIR}/thumbnailers/pixoria-qvif.thumbnailer" @ONLY)
message(STATUS "Installing: $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${THUMBNAILER_DATADIR}/thumbnailers/pixoria-qvif.thumbnailer")
