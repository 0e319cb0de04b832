select /*PRG#4512*/ p.*,
decode(p.gerente, 1, 'Sim', 'Não') descricao_gerente,
decode(p.supervisor, 1, 'Sim', 'Não') descricao_supervisor,
decode(p.vendedor, 1, 'Sim', 'Não') descricao_vendedor,
decode(p.representante, 1, 'Sim', 'Não') descricao_representante,
decode(p.revenda, 1, 'Sim', 'Não') descricao_revenda,
decode(p.suplente, 1, 'Sim', 'Não') descricao_suplente,
decode(p.promotor, 1, 'Sim', 'Não') descricao_promotor,
decode(p.demonstrador, 1, 'Sim', 'Não') descricao_demonstrador
from zavro_ven.permissao_tipo_agente p
where p.id_parametro = :id_parametro
