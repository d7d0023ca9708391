// SPDX-License-Identifier: EUPL-1.2
#include "SumaEnCurso.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

// Dark enough to read on the page's background.
const QColor kColorDescuadre(0xa4, 0x1e, 0x12);

} // namespace

TSumaEnCurso::TSumaEnCurso(ReglasCampos::TSuma suma, const TRegistroCampos &registro, QWidget *parent)
    : QWidget(parent), _suma(std::move(suma)), _registro(registro), _valor(_suma.total), _icono(new QLabel(this)),
      _texto(new QLabel(this))
{
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(8, 0, 0, 0);
    fila->setSpacing(4);
    const int lado = _texto->fontMetrics().height();
    _icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(lado, lado));
    fila->addWidget(_icono);
    fila->addWidget(_texto);
    fila->addStretch();
    Actualizar();
}

QString TSumaEnCurso::Texto() const
{
    const QString suma = QStringLiteral("Suma: %1 %").arg(_valor);
    return Cuadra() ? suma : suma + QStringLiteral(" ≠ %1 %").arg(_suma.total);
}

void TSumaEnCurso::Actualizar()
{
    // Read as the problem list reads: the sum writes into no box.
    _valor = ReglasCampos::SumaEnteros(TRevisionCampos(_registro, TRevisionCampos::TModo::SoloLeer), _suma.cajas);
    _texto->setText(Texto());
    setAccessibleName(Texto());
    _icono->setVisible(!Cuadra());
    QFont fuente = _texto->font();
    fuente.setBold(!Cuadra());
    _texto->setFont(fuente);
    // The page's own colour when it adds up.
    QPalette colores = palette();
    if (!Cuadra())
        colores.setColor(QPalette::WindowText, kColorDescuadre);
    _texto->setPalette(colores);
}
