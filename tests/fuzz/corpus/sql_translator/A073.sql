select *
from zavro_fis.v_tipo_carga
