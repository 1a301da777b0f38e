// The floor of the comparison: the least that anything showing this pass
// can cost in Qt Quick. An opaque rectangle the size of the plain marquee's
// text block is carried across by the same NumberAnimation, so the window
// repaints and presents the same area each frame while nothing is drawn
// but a fill.
import QtQuick
import QtQuick.Window

Window {
  width: 393
  height: 193
  visible: true
  title: "Moving rectangle"
  color: "#efefef"

  // Only measured, never shown: gives the block its size.
  Text {
    id: measure
    visible: false
    text: "TKinetext component\nby\nTobin Marsh\ntobin.marsh@example.com"
    style: Text.Raised
    font.family: "Arial"
    font.pixelSize: 16
    font.bold: true
  }

  Rectangle {
    id: block
    y: (parent.height - height) / 2
    width: measure.implicitWidth
    height: measure.implicitHeight
    color: "navy"

    NumberAnimation on x {
      from: 393
      to: -block.width
      duration: 1600
      loops: Animation.Infinite
    }
  }
}
