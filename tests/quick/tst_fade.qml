// The item's fading edges go to transparent: whatever lies under the item
// shows through at its edges, background and text alike, and its middle is
// its own.
import QtQuick
import QtTest
import Kinetext

Item {
  width: 400
  height: 300

  Rectangle {
    id: stage
    width: 300
    height: 60
    color: "red"
  }

  TestCase {
    id: testCase
    name: "Fade"
    when: windowShown

    Component {
      id: displayComponent
      Kinetext {
        width: 300
        height: 60
        color: "white"
        fontColor: "black"
        font.pixelSize: 40
        items: ["A line far longer than the display is wide"]
        scrollDirection: Kinetext.RightToLeft
      }
    }

    function test_edgesShowWhatLiesUnder_data() {
      return [
        {tag: "fading", fadeWidth: 24, edgeIsRed: true},
        {tag: "not fading", fadeWidth: 0, edgeIsRed: false},
      ]
    }

    function test_edgesShowWhatLiesUnder(data) {
      const k = createTemporaryObject(displayComponent, stage, {fadeWidth: data.fadeWidth})
      // Half way through the pass the line is cut at both edges.
      k.currentStep = k.steps / 2
      const image = grabImage(stage)
      for (let y = 0; y < k.height; ++y) {
        for (const x of [0, k.width - 1]) {
          const edge = image.pixel(x, y)
          const red = edge.r > 0.9 && edge.g < 0.1 && edge.b < 0.1
          verify(red === data.edgeIsRed, "pixel " + x + "," + y + " is " + edge)
        }
      }
      // The middle shows the display's own colour, not what lies under it.
      compare(String(image.pixel(k.width / 2, 0)), String(Qt.color("white")))
    }
  }
}
