Delete from zavro_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = :id_param_nfe_contingencia
