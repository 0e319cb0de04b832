select id_alcada_limite_credito
, valor_inicial
, valor_final
from zavro_ven.alcada_limite_credito
order by valor_inicial asc
