select codigo_produto "Código"
, descricao "Descrição"
, sequencial_produto
from zavro_ven.v_produto
where ativo = 'D'
