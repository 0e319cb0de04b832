select md.id_modelo_documento , md.descricao from zavro.modelo_documento md where upper( md.descricao)= upper(:descricao)
