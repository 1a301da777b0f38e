// The desktop's wish for less motion on the item: a display that would
// move stands still at its pause position, showing what a display put there
// shows, and goes on from there when the wish ends.
import QtQuick
import QtTest
import Kinetext

Item {
  width: 400
  height: 300

  Item {
    id: stage
    anchors.fill: parent
  }

  TestCase {
    id: testCase
    name: "ReducedMotion"
    when: windowShown

    Component {
      id: displayComponent
      Kinetext {
        width: 200
        height: 40
        color: "white"
        steps: 10
        pauseTime: 0
        interval: 5
        continuous: false
      }
    }
    Component {
      id: tickerComponent
      Timer {
        property int ticks: 0
        interval: 1
        repeat: true
        running: true
        onTriggered: ++ticks
      }
    }

    function cleanup() {
      desktopSetting.reduced = false
    }

    function test_stilledAtThePause_data() {
      return [
        {tag: "stepping", speed: 0},
        {tag: "by time", speed: 400},
      ]
    }

    function test_stilledAtThePause(data) {
      const k = createTemporaryObject(displayComponent, stage, {speed: data.speed})
      const still = createTemporaryObject(displayComponent, stage, {y: 50, speed: data.speed})
      // Steps puts the pause at its middle: set it once Steps is set.
      k.pausePosition = 3
      still.pausePosition = 3
      still.currentStep = 3
      k.currentStep = 6
      k.running = true
      desktopSetting.reduced = true
      verify(k.reducedMotion)
      compare(k.currentStep, 3)
      verify(k.running)
      // Frames go by elsewhere; this display stays where it stands.
      const ticker = createTemporaryObject(tickerComponent, testCase)
      tryVerify(() => ticker.ticks >= 20)
      compare(k.currentStep, 3)
      verify(grabImage(k).equals(grabImage(still)))
      // Let go, it moves on from the pause.
      desktopSetting.reduced = false
      verify(!k.reducedMotion)
      tryVerify(() => k.currentStep > 3)
      k.running = false
    }
  }
}
