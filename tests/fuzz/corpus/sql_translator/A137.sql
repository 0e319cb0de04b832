select /*PRG#4512*/ codigo_empresa "Código", Razao_social "Razão Social" from zavro_fis.empresa
