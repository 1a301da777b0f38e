// The ticker line as QML moves text: a Text carried from the strip's right
// edge out at its left by a NumberAnimation, at ticker.speed pixels a second.
import QtQuick

Item {
  width: ticker.width
  height: ticker.height
  clip: true

  Text {
    id: line
    anchors.verticalCenter: parent.verticalCenter
    text: ticker.text
    font.family: ticker.fontFamily
    font.pixelSize: ticker.pixelSize
    color: ticker.foreground

    NumberAnimation on x {
      from: ticker.width
      to: -line.width
      duration: (ticker.width + line.width) / ticker.speed * 1000
      loops: Animation.Infinite
    }
  }
}
