// The same lines, size and look as a plain QML marquee: a Text carried from
// the right edge out at the left by a NumberAnimation, 1.6 s a pass.
import QtQuick
import QtQuick.Window

Window {
  width: 393
  height: 193
  visible: true
  title: "Plain QML marquee"
  color: "#efefef"

  Text {
    id: text
    y: (parent.height - height) / 2
    text: "TKinetext component\nby\nTobin Marsh\ntobin.marsh@example.com"
    horizontalAlignment: Text.AlignHCenter
    style: Text.Raised
    styleColor: "white"
    font.family: "Arial"
    font.pixelSize: 16
    font.bold: true
    color: "navy"

    NumberAnimation on x {
      from: 393
      to: -text.width
      duration: 1600
      loops: Animation.Infinite
    }
  }
}
