select usuario
from zavro_ven.alcada_limite_credito_usuario
where upper(usuario) = upper(:usuario)
and id_alcada_limite_credito =:id_alcada_limite_credito
and id_alcada_limite_credito_usuar<>:id_alcada_limite_credito_usuar
