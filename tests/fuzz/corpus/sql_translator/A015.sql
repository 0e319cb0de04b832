SELECT NVL(zavro.pkg_zavro.get_NO_INSERT,0) NO_INSERT, NVL(zavro.pkg_zavro.get_NO_UPDATE,0) NO_UPDATE, NVL(zavro.pkg_zavro.get_NO_DELETE,0) NO_DELETE from DUAL
