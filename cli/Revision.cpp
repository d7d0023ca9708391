// SPDX-License-Identifier: EUPL-1.2
#include "Revision.h"

#include "Prompts.h"
#include "UParticipantes.h"
#include "USolicitante.h"
#include "USolicitud.h"

#include <QDialog>

namespace {

// The pages ask nothing while they show an application and collect its
// problems; should one ever ask, it is told no, and nothing waits for a user.
class TSinPreguntas : public TPrompts
{
    struct TSinProgreso : TProgreso
    {
        bool Avanzar(int, int) override { return true; }
    };

public:
    std::optional<QString> InputText(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> AskFile(const TFileRequest &) override { return {}; }
    bool OpenUrl(const QUrl &) override { return false; }
    int RunModal(QDialog &) override { return QDialog::Rejected; }
    std::unique_ptr<TProgreso> Progress(const QString &, const QString &) override
    {
        return std::make_unique<TSinProgreso>();
    }

protected:
    TMsgResult ShowMessage(TMsgKind, TMsgButtons buttons, const QString &, const QString &) override
    {
        return buttons == TMsgButtons::Ok ? TMsgResult::Ok : TMsgResult::No;
    }
};

} // namespace

struct TRevision::TPaginas
{
    explicit TPaginas(TDatosRegistroZOV &datos)
    {
        solicitud.SetZOV(&datos);
        solicitante.SetZOV(&datos);
        miembros.SetZOV(&datos);
    }

    TSinPreguntas preguntas;
    TFSolicitud solicitud{preguntas};
    TFSolicitante solicitante{preguntas};
    TFMiembros miembros{preguntas};
};

TRevision::TRevision(TDatosRegistroZOV &datos) : _paginas(std::make_unique<TPaginas>(datos)) {}

TRevision::~TRevision() = default;

QList<TProblema> TRevision::Problemas()
{
    // The pages show the data object as the program's do after a load.
    _paginas->solicitud.RefreshView();
    _paginas->solicitante.RefreshView();
    _paginas->miembros.ReloadZOV();
    return ProblemasSolicitud(_paginas->solicitud, _paginas->solicitante, _paginas->miembros);
}
