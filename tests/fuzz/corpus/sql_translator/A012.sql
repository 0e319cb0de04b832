select ativa
from zavro_ven.entidade
where id_entidade = :id_entidade
