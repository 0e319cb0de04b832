select calculo_faturamento
from zavro.config_zavro t
where calculo_faturamento = 'METODO_M'
