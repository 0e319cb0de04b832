select /*PRG#4512*/ codigo_empresa, razao_social nome,
'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social
from zavro_fis.empresa
where ZAVRO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1
order by empresa.razao_social
