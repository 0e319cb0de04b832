#pragma once
// What the editor reads for the expedition tab when it shows: whether the
// workstation the editor runs on may address chambers (Q_PermiteCamara, kept in
// PermiteEnderecarCamara) and the text of the tendal weight-confirmation
// exceptions (Q_ExcecoesExpedicao, kept in ExcecoesExpedicao).
//
// The piece declares both queries and fills the frame's steps LePermiteCamara and
// LeExcecoesExpedicao.

#include <string>

namespace zavro::parametros {

class TF_ParametrosVendaDetalhe;

// PERMITE_ENDERECAR_CAMARA of the editor's workstation (NomeEstacao) for the
// record's company: the first row's value, 0 when there is no row or it is empty.
int lePermiteCamara(TF_ParametrosVendaDetalhe& editor);

// The `excecoes` text of the first row of Q_ExcecoesExpedicao for the record's
// company, "" when there is none. The exceptions dialog re-reads it this way
// after it closes.
std::string leExcecoesExpedicao(TF_ParametrosVendaDetalhe& editor);

}  // namespace zavro::parametros
