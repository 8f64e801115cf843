// The exercise panel and predict mode on the page. What they show is what the core says:
// the exercise and the score in the state, the checks and verdicts in the lines its
// commands print; answers go to the core as the driver's commands.
import { tr } from "./texts.js";

// "check NAME passed" / "check NAME failed: WHAT" into [name, failure or null].
function check_result(line) {
  const body = line.slice("check ".length);
  if (body.endsWith(" passed")) return [body.slice(0, -" passed".length), null];
  const at = body.indexOf(" failed: ");
  return [body.slice(0, at), body.slice(at + " failed: ".length)];
}

export class ExercisePanel {
  constructor() {
    this.panel = document.getElementById("exercise-panel");
    this.results = [];
    this.shown = null;
  }

  // Keeps the check lines of a command's output; the rest are the page's boxes.
  take_checks(lines) {
    const checks = lines.filter((line) => line.startsWith("check "));
    if (checks.length) this.results = checks.map(check_result);
    return lines.filter((line) => !line.startsWith("check "));
  }

  show(state) {
    const exercise = state.exercise;
    const key = JSON.stringify([exercise, this.results, document.documentElement.lang]);
    if (key === this.shown) return;
    this.shown = key;
    this.panel.hidden = !exercise;
    if (!exercise) return;
    document.getElementById("exercise-title").textContent = exercise.title;
    const text = document.getElementById("exercise-text");
    text.replaceChildren(...exercise.text.map((paragraph) => {
      const p = document.createElement("p");
      p.textContent = paragraph;
      return p;
    }));
    const list = document.getElementById("exercise-results");
    list.replaceChildren(...this.results.map(([name, failure]) => {
      const item = document.createElement("li");
      item.className = failure === null ? "passed" : "failed";
      item.textContent = failure === null ? tr("%1: σωστό", name) : tr("%1: λάθος: %2", name, failure);
      return item;
    }));
  }

  forget_results() {
    this.results = [];
  }
}

export class PredictPanel {
  // `choose(k)` answers choice k (1 to 4) as the command table's "answer-k";
  // `answer_value(text)` gives the core the typed value, which it checks, and returns the
  // state after it.
  constructor(choose, answer_value) {
    this.panel = document.getElementById("predict");
    this.choices = document.getElementById("prediction-choices");
    this.value = document.getElementById("prediction-value");
    for (let k = 1; k <= 4; ++k) {
      const button = document.createElement("button");
      button.id = `prediction-choice-${k}`;
      button.addEventListener("click", () => choose(k));
      this.choices.appendChild(button);
    }
    this.value.addEventListener("keydown", (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      // A value that was no hex number stays to be mended.
      if (!answer_value(this.value.value).view.predict.typed_not_hex) this.value.value = "";
    });
  }

  // What the core says, in its words.
  show(state) {
    const words = state.view.predict;
    this.panel.hidden = !state.predict;
    document.getElementById("prediction-verdict").textContent = words.verdict;
    if (!state.predict) return;
    document.getElementById("prediction-question").textContent = words.question;
    [...this.choices.children].forEach((button, i) => {
      button.hidden = !words.question;
      button.textContent = words.choices[i];
    });
    document.getElementById("prediction-value-question").textContent = words.value_question;
    this.value.hidden = !words.value_question;
    document.getElementById("prediction-score").textContent = words.score;
  }
}
