SELECT m.codigo_tipo_movimentacao "Código", m.descricao "Descrição", m.operacao "Operação" FROM ZAVRO_MAT.TIPO_MOVIMENTACAO M WHERE M.OPERACAO = 'S'
