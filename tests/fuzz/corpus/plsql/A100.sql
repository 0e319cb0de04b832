select /*PRG#4512*/ F.codigo_fornecedor "Código", F.razao_social "Razão Social" from ZAVRO_mat.fornecedor F, zavro_ven.v_entidade e where situacao = 'A' and F.id_entidade = e.id_entidade
