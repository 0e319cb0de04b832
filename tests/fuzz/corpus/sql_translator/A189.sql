select id_alcada_limite_credito_usuar
, id_alcada_limite_credito
, usuario
, operacao
from zavro_ven.alcada_limite_credito_usuario
where id_alcada_limite_credito = :id_alcada_limite_credito
order by usuario asc
