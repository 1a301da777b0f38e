// The ticker line on the Kinetext item, moving by its speed.
import QtQuick
import Kinetext

Kinetext {
  width: ticker.width
  height: ticker.height
  items: [ticker.text]
  scrollDirection: Kinetext.RightToLeft
  font.family: ticker.fontFamily
  font.pixelSize: ticker.pixelSize
  fontColor: ticker.foreground
  color: ticker.background
  continuous: true
  speed: ticker.speed
  running: true
}
