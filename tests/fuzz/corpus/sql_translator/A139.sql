select /*PRG#4512*/ f.codigo_fornecedor "Código", f.Razao_social "Fornecedor" from ZAVRO_mat.fornecedor F, zavro_ven.v_entidade e where F.id_entidade = e.id_entidade
