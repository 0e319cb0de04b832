SELECT /*PRG#4512*/
p.id_param_nfe_contingencia,
p.codigo_empresa,
p.numero_autorizacao,
p.data_inicio,
p.quantidade,
p.numero_inicial,
p.numero_final,
p.vencido,
DECODE(p.vencido,1,'Sim','Não') descricao_vencido
FROM zavro_ven.parametros_nfe_contingencia p
WHERE p.codigo_empresa = :codigo_empresa
