#pragma once

#include <QRect>

// Where the highlight rings stand on the board picture, for the end-to-end programs that point at them.
namespace BoardSites {

// The sites on the board picture, in its own pixels; the two sites of an option stand next to
// each other here and light together.
struct Site
{
    const char *name;
    QRect area;
    const char *option;
};
inline const Site Sites[] = {
    {"CommProtA", {451, 120, 37, 43}, "Communication Protocol"},
    {"ComProtB", {460, 236, 31, 44}, "Communication Protocol"},
    {"RTSA", {280, 42, 19, 17}, "Auto RTS"},
    {"RTSB", {257, 175, 19, 17}, "Auto RTS"},
    {"EchoA", {280, 30, 19, 11}, "Echo"},
    {"EchoB", {257, 163, 19, 11}, "Echo"},
    {"Bias1", {415, 146, 21, 17}, "Bias"},
    {"Bias2", {417, 252, 21, 23}, "Bias"},
    {"TermA", {464, 111, 24, 18}, "Port Termination"},
    {"TermB", {474, 226, 17, 9}, "Port Termination"},
    {"IRQA", {117, 285, 44, 29}, "IRQ Level"},
    {"IRQB", {283, 296, 49, 30}, "IRQ Level"},
    {"BaseB", {62, 244, 30, 63}, "Base Address"},
    {"BaseA", {62, 145, 30, 63}, "Base Address"},
};

// The part of a site that no other site overlaps: where pointing at it reaches this site's ring
// whichever of two overlapping rings lies on top. Each overlap cuts the site down to the widest
// band beside it.
QRect ownArea(int site);

} // namespace BoardSites
