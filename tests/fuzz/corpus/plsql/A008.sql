select ZAVRO.PKG_ZAVRO.Get_Empresa EMPRESA from dual
