// Two displays in a QML window: a ticker that runs right to left, its lines
// coloured by a JavaScript line hook as they cross, and a raised title that
// rises, holds and leaves.
import QtQuick
import QtQuick.Window
import Kinetext

Window {
  id: window
  width: 480
  height: 300
  visible: true
  title: "Kinetext in Qt Quick"
  color: "#202830"

  Column {
    anchors.fill: parent
    anchors.margins: 12
    spacing: 12

    Kinetext {
      id: ticker
      objectName: "ticker"
      width: parent.width
      height: 90
      items: ["Markets up", "Rain at noon", "Trains on time"]
      scrollDirection: Kinetext.RightToLeft
      textAlignment: Kinetext.LeftJustify
      color: "#0b1d3a"
      fontColor: "white"
      font.pixelSize: 20
      font.bold: true
      steps: 120
      interval: 20
      running: true

      // Each line for this frame only: the first fades from amber to white
      // as the pass goes on, the others alternate, and the last is shouted.
      onDrawTextLine: (line) => {
        if (line.index === 0)
          line.color = Qt.rgba(1, 0.6 + 0.4 * line.percentDone / 100, line.percentDone / 100, 1)
        else
          line.color = line.index % 2 ? "#7fd1ff" : "#ffd27f"
        if (line.index === items.length - 1)
          line.text = line.text.toUpperCase() + "!"
      }
    }

    Kinetext {
      id: title
      objectName: "title"
      width: parent.width
      height: parent.height - ticker.height - parent.spacing
      items: ["Kinetext", "in Qt Quick"]
      scrollDirection: Kinetext.BottomToTop
      textStyle: Kinetext.Raised
      depth: 2
      color: "#c0c0c0"
      fontColor: "#800000"
      font.pixelSize: 30
      steps: 60
      pausePosition: 30
      pauseTime: 25
      interval: 30
      running: true
    }
  }
}
