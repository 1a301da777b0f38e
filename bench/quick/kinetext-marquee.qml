// The general display's lines, size and look on the Kinetext item: a pass
// of 100 steps at 16 ms (62 steps a second, 1.6 s a pass), right to left.
import QtQuick
import QtQuick.Window
import Kinetext

Window {
  width: 393
  height: 193
  visible: true
  title: "Kinetext item"

  Kinetext {
    anchors.fill: parent
    items: ["TKinetext component", "by", "Tobin Marsh", "tobin.marsh@example.com"]
    scrollDirection: Kinetext.RightToLeft
    textStyle: Kinetext.Raised
    font.family: "Arial"
    font.pixelSize: 16
    font.bold: true
    fontColor: "navy"
    steps: 100
    interval: 16
    running: true
  }
}
