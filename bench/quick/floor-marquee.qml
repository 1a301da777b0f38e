// The floor of the comparison: the least that anything showing this pass
// can cost in Qt Quick. An opaque rectangle the size of the plain marquee's
// line is carried across its strip by the same NumberAnimation, so the
// window repaints and presents the same area each frame while nothing is
// drawn but a fill.
import QtQuick

Item {
  width: ticker.width
  height: ticker.height
  clip: true

  // Only measured, never shown: gives the block its size.
  Text {
    id: measure
    visible: false
    text: ticker.text
    font.family: ticker.fontFamily
    font.pixelSize: ticker.pixelSize
  }

  Rectangle {
    id: block
    anchors.verticalCenter: parent.verticalCenter
    width: measure.implicitWidth
    height: measure.implicitHeight
    color: ticker.foreground

    NumberAnimation on x {
      from: ticker.width
      to: -block.width
      duration: (ticker.width + block.width) / ticker.speed * 1000
      loops: Animation.Infinite
    }
  }
}
