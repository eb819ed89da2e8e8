#pragma once

#include <QByteArray>
#include <QSize>

namespace testing_support {

// A progressive JPEG of one grey (every coefficient 0) that decodes, with exactly
// `scans` scans: one DC scan per component, then AC scans over the whole band of
// each component in turn, every one a few end-of-band runs. Thousands of such
// scans make a small file that a decoder reads as often as it has scans: the
// shape of a picture made to stall its viewer. components is 1 (grey) or 3;
// scans is at least components.
QByteArray progressiveJpeg(QSize size, int components, int scans);

} // namespace testing_support
