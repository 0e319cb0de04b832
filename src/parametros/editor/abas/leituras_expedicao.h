#pragma once
// What the editor reads for the expedition tab when it shows: whether the
// workstation the editor runs on may address chambers (Q_PermiteCamara, kept in
// PermiteEnderecarCamara) and the text of the tendal weight-confirmation
// exceptions (Q_ExcecoesExpedicao, kept in ExcecoesExpedicao).
//
// The piece declares both queries and fills the frame's steps LePermiteCamara and
// LeExcecoesExpedicao.

#include <string>
#include <string_view>

#include "platform/db/query.h"

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

// PERMITE_ENDERECAR_CAMARA of the editor's workstation (NomeEstacao) for the
// record's company: the first row's value, 0 when there is no row or it is empty.
int lePermiteCamara(TF_ParametrosVendaDetalhe& editor);

// The exceptions of the record's company (Q_ExcecoesExpedicao), "code-description"
// by name, joined with ";" ("" when there is none). The exceptions dialog re-reads
// it this way after it closes.
std::string leExcecoesExpedicao(TF_ParametrosVendaDetalhe& editor);

// The non-empty values of a column over the rows of an open query, joined with ";".
std::string juntaLinhas(db::Query& q, std::string_view coluna);

}  // namespace zavro::parametros
