select /*PRG #4434*/ codigo_empresa "Código Empresa", razao_social "Razão Social" from zavro_fis.empresa where codigo_empresa in (select * from zavro.empresas_permitidas)
