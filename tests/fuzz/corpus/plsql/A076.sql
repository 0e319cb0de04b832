select /*PRG#4512*/ p.sequencial_produto,
p.codigo_produto,
p.descricao,
p.assume_volume_nota
from zavro_ven.produto p
where sequencial_produto = decode(:sequencial_produto,0,sequencial_produto,:sequencial_produto)
and p.assume_volume_nota = :assume_volume_nota
order by p.descricao
