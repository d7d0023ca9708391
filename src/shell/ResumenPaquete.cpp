// SPDX-License-Identifier: EUPL-1.2
#include "ResumenPaquete.h"

#include "ComprobacionPaquete.h"
#include "PromptsQt.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Builds the framed picture of the first page. setDevicePixelRatio(escala) makes Qt lay the image
// out at its pixel size divided by escala. So an image of 560 by 396·2 = 792 pixels with escala 2
// takes 280 by 396 logical pixels, and every device pixel of the screen is used.
QLabel *Primera(const TResumenPaquete &resumen, qreal escala, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("imgPrimeraPagina"));
    QPixmap pagina = QPixmap::fromImage(resumen.primeraPagina);
    pagina.setDevicePixelRatio(escala);
    label->setPixmap(pagina);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(QStringLiteral("Primera página del PDF"));
    return label;
}

// A value the user may select and copy (the SHA-256 above all), with its
// label as its buddy, so that the screen readers name it.
QLabel *Valor(const QString &etiqueta, const QString &texto, QFormLayout *form, QWidget *parent)
{
    auto *valor = new QLabel(texto, parent);
    // A long legal name wraps; the SHA-256, one word, stays whole to be copied.
    valor->setWordWrap(true);
    // The value can be selected but not edited. The keyboard flag lets a user without a mouse
    // select the hash too.
    valor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    valor->setAccessibleName(etiqueta);
    // Only the caption carries the colon. The value's accessible name, set above, is the bare
    // label.
    auto *nombre = new QLabel(etiqueta + u':', parent);
    nombre->setBuddy(valor);
    form->addRow(nombre, valor);
    return valor;
}

} // namespace

// The dialog is built whole from the summary: a heading, one form row per pair, an OK button that
// accepts, and the page picture on the left. Nothing in it changes afterwards.
TFResumenPaquete::TFResumenPaquete(const TResumenPaquete &resumen, qreal escala, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FResumenPaquete"));
    setWindowTitle(QStringLiteral("Paquete de presentación comprobado"));

    // The file's path is shown with the platform's separators and passed through TextoPartible
    // before it goes into the sentence.
    auto *cabecera = new QLabel(QStringLiteral("El paquete «%1» se ha guardado y ha superado su comprobación: se "
                                               "descomprime entero, su documento XML devuelve los datos de la "
                                               "solicitud y su PDF se abre con todas sus páginas.")
                                    .arg(TQtPrompts::TextoPartible(QDir::toNativeSeparators(resumen.fichero))),
                                this);
    cabecera->setObjectName(QStringLiteral("lblCabecera"));
    cabecera->setWordWrap(true);
    cabecera->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *form = new QFormLayout;
    // One row for each label and text pair that LineasResumen gives, in its order. The labels that
    // Valor returns are not kept, because the dialog owns them as their parent.
    for (const auto &[etiqueta, texto] : LineasResumen(resumen))
        Valor(etiqueta, texto, form, this);

    auto *botones = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *datos = new QVBoxLayout;
    datos->addWidget(cabecera);
    datos->addSpacing(8);
    datos->addLayout(form);
    datos->addStretch();
    datos->addWidget(botones);

    auto *todo = new QHBoxLayout(this);
    // Stretch 0 and top alignment keep the picture at its own size at the top, while the data
    // column, with stretch 1, takes any extra width.
    todo->addWidget(Primera(resumen, escala, this), 0, Qt::AlignTop);
    todo->addLayout(datos, 1);
}
