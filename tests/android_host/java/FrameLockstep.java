/**
 * Keeps the host's three threads in step, frame by frame, so that a session plays the same on
 * every run: before frame f the answer thread has answered what the game asked during frame
 * f - 1, then the input thread has sent the touches of frame f, then the render thread draws it.
 */
final class FrameLockstep {
  private long framesDone = 0;
  private long answeredThrough = -1;
  private long inputsSentFor = -1;
  private boolean stopped = false;

  synchronized boolean awaitRenderTurn(long frame) throws InterruptedException {
    while (!stopped && inputsSentFor < frame) wait();
    return !stopped;
  }

  synchronized void frameDone(long frame) {
    framesDone = frame + 1;
    notifyAll();
  }

  synchronized boolean awaitAnswerTurn(long frame) throws InterruptedException {
    while (!stopped && framesDone < frame + 1) wait();
    return !stopped;
  }

  synchronized void answered(long frame) {
    answeredThrough = frame;
    notifyAll();
  }

  synchronized boolean awaitInputTurn(long frame) throws InterruptedException {
    while (!stopped && (framesDone < frame || answeredThrough < frame - 1)) wait();
    return !stopped;
  }

  synchronized void inputsSent(long frame) {
    inputsSentFor = frame;
    notifyAll();
  }

  synchronized void stop() {
    stopped = true;
    notifyAll();
  }
}
