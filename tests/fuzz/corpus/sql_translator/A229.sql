select uf, razao_social
from zavro_mat.fornecedor
where codigo_fornecedor = :codigo_fornecedor
