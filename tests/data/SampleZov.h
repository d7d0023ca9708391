// SPDX-License-Identifier: EUPL-1.2
#pragma once

// Applications for the tests and the benchmarks: the project's example, one
// with every field set to a value of its own, large generated ones, and the
// records that such an application reads back as.

#include "UDatos.h"

// The example application of the project's data folder, which passes every
// questionnaire check; read once (reading writes status messages, which a
// test may be recording).
TDatosZOV ExampleApplication();
// The example application with `members` members: copies of its first, named
// "SOCIO 1" to "SOCIO n", each with a valid tax number of its own.
TDatosZOV ExampleWithMembers(int members);

// Every string, number and flag given a distinct, non-default value; two
// members, the second without products. Spanish text throughout.
TDatosZOV FullApplication();

// A large application: FullApplication's first two parts and `members`
// members of realistic size (about 1.5 KB of document each: accented text, three
// products, a note every few members), every one distinct. Deterministic.
TDatosZOV LargeApplication(int members);

// What the reader gives back for a document written from the records: the
// fields the document does not carry, or that the reader derives, adjusted.
TDatosZOV AsReadBack(TDatosZOV zov);

// The whole document text of a written application, for whole-output checks.
QString WrittenText(TDatosRegistroZOV &datos);

// A loaded data object: the document from the bytes, then read into the records
// (after ClearZOV). Returns the object's error text, or "" on success.
QString LoadXml(TDatosRegistroZOV &datos, const QByteArray &xml);
