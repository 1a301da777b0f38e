// Three displays in a QML window: a ticker that runs right to left at a
// speed, its lines coloured by a JavaScript line hook as they cross; a
// raised title that rises, holds and leaves; and a status line that moves
// only while it does not fit.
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
      speed: 90          // logical pixels a second
      pauseOnHover: true // holds still under the pointer
      fadeWidth: 24      // the lines fade in and out at the edges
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
      height: parent.height - ticker.height - statusLine.height - 2 * parent.spacing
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

    // Moves only while its line is too long to read where it stands.
    Kinetext {
      id: statusLine
      objectName: "statusLine"
      width: parent.width
      height: 24
      items: ["Point at the ticker to hold it still. This line moves only while it is too long to fit"]
      color: "#202830"
      fontColor: "#c8d0d8"
      font.pixelSize: 14
      speed: 40
      overflowOnly: true
      fadeWidth: 16
      running: true
    }
  }
}
