Select /*PRG# 5998*/ ativa, visivel_financeiro from zavro_fis.conta_contabil
Where conta = :conta
