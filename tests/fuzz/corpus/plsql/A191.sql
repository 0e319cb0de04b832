select id_alcada_limite_credito
, valor_inicial
, valor_final
from zavro_ven.alcada_limite_credito
where( ((:valor_inicial between valor_inicial and valor_final)or
(:valor_final between valor_inicial and valor_final)
)or
((valor_inicial between :valor_inicial and :valor_final)or
(valor_final between :valor_inicial and :valor_final)
)
)
and id_alcada_limite_credito <> :id_alcada_limite_credito
