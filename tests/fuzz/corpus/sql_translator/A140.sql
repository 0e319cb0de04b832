select /*PRG#4512*/ F.codigo_fornecedor "Código", F.Razao_social "Fornecedor" from ZAVRO_mat.fornecedor F, zavro_ven.v_entidade e where F.id_entidade = e.id_entidade
