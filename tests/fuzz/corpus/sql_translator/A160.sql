select replace(wm_concat(pr.codigo_produto||'-'||pr.descricao), ',', ';') excecoes
from zavro_ven.parametro_expedicao_tendal pet
, zavro_ven.produto pr
where pet.sequencial_produto = pr.sequencial_produto
and pet.codigo_empresa = :codigo_empresa
group by pr.codigo_produto, pr.descricao
