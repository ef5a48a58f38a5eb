#pragma once

#include <QSize>

// The help window grows with the screen so that its text stays readable on large displays;
// it never shrinks below its designed size.
namespace HelpScaling {

// min(height / 450, width / 800), at least 1.
double Factor(QSize screen);

// `client` times `factor`, each side rounded to the nearest integer with halves to even.
QSize Scaled(QSize client, double factor);

} // namespace HelpScaling
